VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "逆序"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   4680
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   4680
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2400
      Left            =   480
      TabIndex        =   0
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "读数"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   600
      Width           =   1335
   End
   Begin VB.CommandButton Command2 
      Caption         =   "逆序存放"
      Height          =   495
      Left            =   2880
      TabIndex        =   2
      Top             =   1680
      Width           =   1335
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim a(1 To 100) As Integer

Private Sub swap(ByRef x As Integer, ByRef y As Integer)
    Dim t As Integer
    t = x
    x = y
    y = t
End Sub

Private Sub Command1_Click()
    Dim i As Integer
    Open App.Path & "\datain1.txt" For Input As #1
    For i = 1 To 100
        Input #1, a(i)
    Next i
    Close #1
    List1.Clear
    For i = 1 To 10
        List1.AddItem a(i)
    Next i
End Sub

Private Sub Command2_Click()
    Dim i As Integer
    For i = 1 To 50
        swap a(i), a(101 - i)
    Next i
    List1.Clear
    For i = 1 To 10
        List1.AddItem a(i)
    Next i
    putdata a, 10
End Sub
