VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "斐波那契数列"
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
      Caption         =   "生成"
      Height          =   495
      Left            =   2880
      TabIndex        =   1
      Top             =   1320
      Width           =   1215
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit

Private Sub Command1_Click()
    Dim f(1 To 25) As ?, i As Integer
    f(1) = 1
    f(2) = 1
    For i = 3 To 25
        f(i) = ?
    Next i
    Open App.Path & "\out4.txt" For ? As #1
    For i = 1 To 25
        List1.AddItem f(i)
        Print #1, f(i)
    Next i
    Close #1
End Sub
