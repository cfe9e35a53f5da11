VERSION 5.00
Begin VB.Form Form1 
   Caption         =   "Form1"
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
      Left            =   360
      TabIndex        =   0
      Top             =   360
      Width           =   2055
   End
   Begin VB.Label Label1 
      Caption         =   ""
      Height          =   255
      Left            =   2640
      TabIndex        =   1
      Top             =   360
      Width           =   1815
   End
   Begin VB.CommandButton Command1 
      Caption         =   "Command1"
      Height          =   495
      Left            =   2880
      TabIndex        =   2
      Top             =   1080
      Width           =   1335
   End
   Begin VB.CommandButton Command2 
      Caption         =   "Command2"
      Height          =   495
      Left            =   2880
      TabIndex        =   3
      Top             =   2040
      Width           =   1335
   End
End
Attribute VB_Name = "Form1"
Attribute VB_GlobalNameSpace = False
Attribute VB_Creatable = False
Attribute VB_PredeclaredId = True
Attribute VB_Exposed = False
Option Explicit
Dim a(1 To 20) As Integer

Private Sub Command1_Click()
    Dim i As Integer
    Open App.Path & "\in.txt" For Input As #1
    For i = 1 To 20
        Input #1, a(i)
    Next i
    Close #1
    Label1.Caption = "已读入20个数"
End Sub

Private Sub Command2_Click()
    Dim i As Integer, j As Integer, r As Integer
    Open App.Path & "\out5.txt" For Output As #2
    For i = 1 To 20
        r = ?
        For j = 1 To 20
            If ? Then r = r + 1
        Next j
        List1.AddItem a(i) & "：第" & r & "名"
        Print #2, ?
    Next i
    Close #2
End Sub
