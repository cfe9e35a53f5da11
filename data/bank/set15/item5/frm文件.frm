VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
   ClientHeight    =   3195
   ClientLeft      =   60
   ClientTop       =   345
   ClientWidth     =   5280
   LinkTopic       =   "Form1"
   ScaleHeight     =   3195
   ScaleWidth      =   5280
   StartUpPosition =   3  '窗口缺省
   Begin VB.ListBox List1 
      Height          =   2040
      Left            =   240
      TabIndex        =   0
      Top             =   480
      Width           =   2535
   End
   Begin VB.CommandButton Command1 
      Caption         =   "读入"
      Height          =   495
      Left            =   3240
      TabIndex        =   1
      Top             =   600
      Width           =   1455
   End
   Begin VB.CommandButton Command2 
      Caption         =   "计算"
      Height          =   495
      Left            =   3240
      TabIndex        =   2
      Top             =   1680
      Width           =   1455
   End
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   255
      Left            =   240
      TabIndex        =   3
      Top             =   120
      Width           =   2535
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim a(1 To 100) As Integer

Private Sub Command1_Click()
    Dim i As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 100
        Input #1, a(i)
    Next i
    Close #1
End Sub

Private Sub Command2_Click()
    Dim i As Integer, j As Integer, s As Long, av As Integer, n As Integer
    Open App.Path & "\out5.txt" For Output As #2
    For i = 1 To 5
        s = 0
        For j = 1 To 20
            s = s + ?
        Next j
        av = ?
        n = 0
        For j = 1 To 20
            If ? Then n = n + 1
        Next j
        List1.AddItem "第" & i & "行：" & av & "," & n
        Print #2, av & "," & n
    Next i
    Close #2
End Sub
